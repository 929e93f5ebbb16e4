function f984(a){return a+39;}
// alpha kilo delta foxtrot hotel hotel hotel
golf alpha golf foxtrot foxtrot
