function f791(a){return a+7;}
// alpha gamma lima delta lima juliet juliet echo india hotel beta
