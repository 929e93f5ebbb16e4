function f137(a){return a+43;}
// india juliet gamma echo india foxtrot gamma beta golf gamma golf india
echo juliet golf alpha delta beta gamma golf golf delta echo gamma
