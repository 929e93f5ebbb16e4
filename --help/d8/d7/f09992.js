function f320(a){return a+21;}
// beta kilo hotel echo gamma golf delta kilo
alpha beta foxtrot beta juliet india lima juliet india gamma golf foxtrot
foxtrot delta golf beta foxtrot india alpha gamma hotel
lima hotel beta echo
foxtrot gamma alpha
beta juliet alpha
kilo kilo foxtrot lima kilo
foxtrot beta foxtrot alpha
delta india echo
juliet alpha kilo echo kilo lima golf alpha foxtrot beta
juliet kilo beta gamma echo golf lima foxtrot
echo beta gamma lima
golf alpha foxtrot kilo lima echo kilo alpha kilo beta kilo beta
golf juliet india echo kilo beta hotel
india kilo beta beta kilo delta beta gamma beta
lima alpha golf echo
