function f897(a){return a+7;}
// juliet alpha golf india juliet beta juliet kilo hotel golf
juliet golf kilo hotel kilo golf india lima india
kilo golf gamma juliet foxtrot
alpha foxtrot foxtrot alpha beta foxtrot golf kilo golf
golf alpha kilo foxtrot
hotel hotel hotel kilo kilo gamma gamma hotel india alpha india beta
juliet foxtrot lima kilo juliet india foxtrot delta hotel echo delta hotel
golf india beta foxtrot golf kilo
kilo kilo lima alpha delta alpha gamma alpha golf foxtrot echo
india juliet golf hotel alpha delta india echo india
beta beta hotel beta gamma lima delta kilo gamma foxtrot echo delta
lima lima alpha lima lima lima
