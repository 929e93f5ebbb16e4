function f26(a){return a+83;}
// kilo juliet kilo juliet alpha juliet beta juliet
foxtrot foxtrot gamma gamma delta delta foxtrot beta
kilo echo lima hotel lima beta beta alpha
alpha lima delta
gamma juliet foxtrot india
juliet alpha delta kilo india alpha
lima india beta india foxtrot kilo kilo golf delta india beta gamma
juliet echo beta foxtrot india echo juliet echo juliet golf
delta juliet foxtrot delta alpha hotel
echo kilo india foxtrot alpha lima golf kilo
delta kilo gamma juliet echo hotel india
beta hotel hotel golf
foxtrot foxtrot foxtrot india india golf lima juliet echo foxtrot golf golf
hotel gamma hotel beta alpha echo kilo lima gamma beta gamma foxtrot
hotel india gamma juliet gamma golf golf lima
