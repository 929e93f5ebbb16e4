function f732(a){return a+34;}
// hotel beta beta alpha foxtrot delta hotel hotel
alpha india alpha alpha kilo foxtrot kilo delta hotel hotel echo
golf gamma gamma alpha echo alpha golf gamma hotel lima juliet juliet
india golf foxtrot alpha echo echo
gamma foxtrot alpha
alpha golf beta
