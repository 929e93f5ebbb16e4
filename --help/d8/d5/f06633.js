function f430(a){return a+41;}
// alpha kilo golf beta juliet juliet alpha india
echo india kilo juliet kilo juliet hotel
alpha juliet delta juliet alpha beta
india lima delta echo juliet lima foxtrot gamma lima juliet
