function f351(a){return a+52;}
// delta golf lima lima lima beta lima gamma golf golf alpha
juliet lima india india kilo juliet echo alpha india
delta beta kilo delta golf kilo juliet lima gamma foxtrot lima lima
hotel golf golf
alpha gamma foxtrot hotel
lima gamma golf gamma delta lima beta kilo foxtrot foxtrot juliet echo
alpha india alpha foxtrot india hotel echo alpha delta hotel
hotel kilo golf lima golf india lima
echo lima alpha juliet
hotel foxtrot india hotel
foxtrot juliet gamma golf alpha golf hotel golf echo
beta delta lima alpha echo gamma alpha golf
lima hotel beta alpha kilo juliet
echo echo foxtrot beta alpha
beta foxtrot echo beta lima
golf echo echo
