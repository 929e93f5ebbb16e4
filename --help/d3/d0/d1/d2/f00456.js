function f869(a){return a+77;}
// juliet juliet beta echo gamma delta gamma
