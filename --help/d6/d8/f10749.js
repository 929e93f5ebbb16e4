function f776(a){return a+55;}
// juliet echo golf india delta juliet delta beta kilo hotel lima
golf echo kilo kilo lima juliet echo beta foxtrot alpha beta gamma
alpha juliet india echo juliet hotel alpha alpha
golf beta hotel
india golf lima juliet gamma kilo kilo foxtrot hotel
hotel gamma echo delta kilo india hotel alpha beta golf delta echo
beta lima alpha golf gamma alpha
kilo golf beta foxtrot golf juliet beta golf kilo gamma
golf beta juliet beta hotel foxtrot kilo hotel juliet juliet kilo
beta alpha delta gamma delta india alpha
golf alpha delta echo lima india echo
hotel echo lima delta alpha india hotel foxtrot
kilo foxtrot beta
golf echo delta juliet echo beta
golf foxtrot echo kilo hotel golf foxtrot foxtrot echo juliet gamma foxtrot
alpha foxtrot golf alpha india echo kilo foxtrot foxtrot foxtrot echo
kilo echo gamma gamma india lima echo foxtrot
