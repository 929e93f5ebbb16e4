function f873(a){return a+31;}
// juliet delta golf lima gamma juliet lima kilo delta
