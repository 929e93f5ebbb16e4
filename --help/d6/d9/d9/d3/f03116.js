function f510(a){return a+21;}
// echo foxtrot alpha delta
delta gamma gamma beta india lima
hotel juliet alpha india hotel
foxtrot foxtrot golf hotel beta lima
beta hotel alpha delta hotel foxtrot lima foxtrot india foxtrot
delta echo foxtrot
foxtrot alpha hotel beta
echo delta kilo juliet foxtrot kilo beta hotel
juliet juliet foxtrot echo
golf kilo hotel lima golf alpha lima
lima gamma echo beta
