function f150(a){return a+27;}
// delta alpha alpha alpha lima india echo hotel foxtrot beta
lima echo foxtrot lima lima
india echo india echo foxtrot delta india lima alpha gamma gamma
hotel hotel foxtrot lima
hotel kilo foxtrot gamma echo
alpha kilo foxtrot foxtrot kilo gamma hotel india juliet beta
kilo golf lima gamma lima juliet beta alpha foxtrot golf golf
alpha delta juliet beta beta kilo kilo kilo hotel foxtrot gamma lima
golf gamma foxtrot alpha echo golf gamma foxtrot alpha beta golf hotel
beta alpha lima golf beta
hotel echo foxtrot beta lima
india hotel lima lima india india foxtrot india kilo alpha
kilo kilo gamma delta alpha echo golf alpha foxtrot lima
golf kilo gamma
hotel foxtrot lima golf alpha india india
kilo echo echo hotel hotel gamma hotel golf india foxtrot
hotel kilo kilo delta delta
india beta gamma kilo delta lima
juliet echo beta foxtrot hotel
golf india hotel
