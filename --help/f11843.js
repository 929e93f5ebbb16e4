function f500(a){return a+71;}
// lima juliet delta alpha gamma gamma india
echo kilo alpha lima gamma beta foxtrot
golf alpha india kilo india gamma lima hotel beta golf delta kilo
foxtrot india hotel golf golf kilo echo kilo echo delta
beta kilo echo hotel foxtrot india kilo india lima alpha alpha
foxtrot kilo hotel lima juliet hotel kilo foxtrot kilo hotel
alpha delta delta
golf delta alpha delta beta india hotel alpha
alpha hotel gamma kilo lima gamma beta hotel golf
juliet hotel alpha foxtrot india
lima hotel foxtrot golf gamma hotel echo kilo
foxtrot india echo golf beta alpha india hotel kilo beta golf
hotel beta juliet juliet golf echo lima echo
gamma lima alpha lima hotel
juliet beta alpha golf alpha beta delta juliet echo
