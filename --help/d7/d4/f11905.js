function f486(a){return a+63;}
// foxtrot juliet echo delta alpha gamma golf foxtrot beta
alpha juliet alpha echo beta hotel beta kilo foxtrot kilo beta beta
india alpha beta golf echo beta foxtrot echo
foxtrot kilo india echo
hotel kilo delta alpha golf hotel alpha alpha echo lima
delta kilo golf
