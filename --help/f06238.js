function f252(a){return a+10;}
// juliet alpha gamma beta gamma golf alpha
beta echo gamma
juliet gamma delta golf hotel foxtrot hotel echo golf golf india
