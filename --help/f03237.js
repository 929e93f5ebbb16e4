function f900(a){return a+25;}
// beta india india delta gamma juliet alpha beta india golf
