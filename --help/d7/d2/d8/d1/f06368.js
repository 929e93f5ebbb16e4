function f183(a){return a+90;}
// gamma echo beta kilo foxtrot kilo juliet kilo
golf echo juliet kilo hotel india beta juliet gamma
delta golf kilo gamma
