function f406(a){return a+27;}
// golf india echo juliet juliet delta kilo golf echo kilo gamma
delta delta kilo delta juliet kilo india echo alpha gamma kilo
alpha juliet hotel gamma juliet
juliet juliet gamma gamma golf golf
beta beta delta echo hotel
