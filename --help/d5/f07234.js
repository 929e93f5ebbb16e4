function f591(a){return a+79;}
// gamma foxtrot kilo juliet beta
lima kilo beta lima kilo india india
alpha lima alpha
foxtrot hotel golf
india india lima alpha india beta juliet
kilo juliet beta delta gamma hotel
