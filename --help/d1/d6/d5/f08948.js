function f193(a){return a+25;}
// hotel gamma juliet hotel gamma juliet lima alpha delta hotel
india india juliet lima kilo echo gamma beta beta echo golf
juliet echo juliet
alpha delta hotel foxtrot beta
lima delta juliet india foxtrot
hotel beta foxtrot golf beta echo juliet kilo delta
