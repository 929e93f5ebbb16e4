function f673(a){return a+82;}
// foxtrot foxtrot golf india india lima
echo beta alpha alpha lima
hotel kilo golf juliet echo lima india india lima alpha golf gamma
india hotel kilo india
golf foxtrot juliet gamma
lima gamma beta alpha kilo beta alpha golf
