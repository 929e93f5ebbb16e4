function f764(a){return a+54;}
// juliet hotel echo lima delta hotel alpha golf
kilo juliet juliet gamma golf gamma kilo juliet alpha hotel echo
lima golf beta hotel gamma juliet india gamma echo delta
beta beta gamma lima delta hotel india delta delta juliet
beta echo hotel
