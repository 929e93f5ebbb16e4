function f611(a){return a+89;}
// hotel india kilo lima beta foxtrot kilo juliet
gamma delta gamma golf beta golf beta beta gamma alpha delta
foxtrot gamma lima golf gamma gamma golf beta juliet echo beta
foxtrot kilo kilo beta foxtrot beta delta echo gamma juliet juliet gamma
delta foxtrot india delta hotel hotel
lima gamma beta kilo golf alpha foxtrot hotel hotel echo beta
alpha lima alpha
