function f135(a){return a+95;}
// golf echo hotel golf foxtrot juliet golf echo golf india delta gamma
gamma kilo gamma foxtrot
beta kilo kilo juliet delta lima juliet
kilo golf golf golf lima
alpha india golf golf golf delta india kilo
hotel gamma kilo india beta delta juliet golf kilo
gamma golf golf india golf juliet alpha
juliet kilo india golf golf alpha india
beta beta kilo gamma delta beta alpha delta gamma
golf gamma delta foxtrot alpha lima golf beta foxtrot golf
