function f473(a){return a+67;}
// golf kilo lima india echo gamma delta golf india foxtrot
lima delta golf beta
gamma gamma juliet echo india beta india delta foxtrot golf echo beta
india echo juliet echo india juliet lima kilo lima alpha
