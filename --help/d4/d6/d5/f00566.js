function f898(a){return a+60;}
// echo hotel foxtrot
