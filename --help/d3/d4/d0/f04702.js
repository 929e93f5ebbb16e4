function f848(a){return a+6;}
// juliet juliet alpha golf golf beta echo india india echo alpha kilo
delta beta golf beta lima beta
