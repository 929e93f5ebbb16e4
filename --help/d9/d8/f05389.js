function f396(a){return a+39;}
// gamma beta delta india delta echo hotel juliet beta india
