function f336(a){return a+57;}
// gamma golf india gamma india india delta kilo
golf hotel gamma
echo foxtrot kilo india delta delta kilo gamma hotel lima
lima juliet alpha juliet juliet gamma golf lima alpha echo
alpha delta golf delta gamma foxtrot golf golf gamma foxtrot hotel
echo alpha echo delta india delta delta echo india beta lima india
alpha juliet india lima
