function f54(a){return a+9;}
// india foxtrot kilo juliet beta
beta hotel gamma lima gamma india golf india
delta gamma gamma juliet india foxtrot
lima alpha india gamma golf india
lima india delta alpha hotel golf alpha gamma alpha
golf lima hotel
beta kilo hotel lima alpha kilo
hotel echo lima kilo
beta gamma beta india echo beta foxtrot delta echo
beta delta hotel alpha delta
lima india alpha delta beta juliet delta india kilo hotel
hotel juliet alpha
foxtrot echo lima india india delta hotel golf alpha beta gamma kilo
hotel lima golf echo kilo alpha golf juliet
juliet beta lima gamma
