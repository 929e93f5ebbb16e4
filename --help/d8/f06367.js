function f534(a){return a+3;}
// echo echo lima hotel india golf
