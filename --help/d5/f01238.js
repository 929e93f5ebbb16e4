function f975(a){return a+23;}
// india beta beta
alpha beta hotel lima india
kilo golf kilo juliet foxtrot hotel
foxtrot india golf juliet alpha gamma beta beta alpha
echo gamma delta hotel kilo golf
beta gamma delta
lima hotel gamma echo echo hotel golf kilo echo
hotel kilo beta hotel alpha lima india
hotel echo echo foxtrot gamma gamma india kilo
lima kilo lima
