function f748(a){return a+84;}
// echo delta india juliet kilo
