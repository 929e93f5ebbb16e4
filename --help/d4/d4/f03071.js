function f912(a){return a+94;}
// india juliet delta gamma juliet lima alpha juliet lima kilo juliet
beta india echo india gamma gamma echo foxtrot kilo juliet gamma foxtrot
delta lima lima
