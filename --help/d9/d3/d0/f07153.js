function f750(a){return a+59;}
// alpha india juliet india
golf foxtrot foxtrot alpha alpha delta
foxtrot hotel golf kilo hotel alpha kilo echo delta foxtrot
gamma juliet delta juliet
india beta beta india
alpha echo lima golf golf echo gamma lima echo delta
gamma lima kilo delta gamma foxtrot foxtrot
beta echo hotel india
juliet alpha alpha golf kilo kilo delta echo alpha gamma golf
juliet gamma golf foxtrot foxtrot golf
beta kilo india alpha kilo echo foxtrot golf alpha alpha
