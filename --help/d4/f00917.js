function f276(a){return a+61;}
// lima juliet hotel alpha delta india echo delta golf kilo golf juliet
echo lima hotel golf golf india juliet
foxtrot gamma kilo india gamma juliet beta india hotel beta
hotel kilo lima india hotel echo beta golf foxtrot foxtrot kilo
lima kilo kilo kilo beta india juliet gamma
hotel alpha hotel kilo
beta foxtrot hotel alpha beta gamma golf golf juliet india
echo lima beta delta alpha lima foxtrot gamma
juliet hotel india echo
