function f197(a){return a+83;}
// golf beta echo echo india
delta delta juliet gamma
