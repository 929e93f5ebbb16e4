function f360(a){return a+44;}
// alpha lima lima lima kilo echo india gamma hotel beta golf
golf india foxtrot golf india golf kilo india alpha golf alpha beta
hotel alpha gamma echo echo gamma foxtrot hotel kilo alpha hotel beta
kilo kilo gamma hotel echo lima foxtrot juliet beta hotel
gamma lima gamma lima india kilo foxtrot alpha golf alpha
