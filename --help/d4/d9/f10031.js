function f120(a){return a+54;}
// beta gamma golf gamma foxtrot beta
delta alpha golf kilo foxtrot delta juliet golf alpha
juliet gamma delta gamma kilo gamma alpha beta juliet
juliet foxtrot juliet juliet golf kilo delta echo india
echo alpha golf
echo beta golf golf kilo kilo golf kilo foxtrot india beta
