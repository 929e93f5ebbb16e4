function f566(a){return a+66;}
// juliet alpha foxtrot foxtrot
india india alpha gamma juliet gamma delta juliet india golf golf juliet
foxtrot juliet golf alpha hotel alpha juliet juliet beta
lima delta delta lima echo lima echo delta gamma lima alpha
india golf golf foxtrot echo lima echo golf lima alpha golf lima
delta echo hotel alpha golf alpha alpha lima gamma hotel
golf alpha delta lima beta foxtrot lima kilo golf
delta india lima gamma delta golf alpha juliet delta
