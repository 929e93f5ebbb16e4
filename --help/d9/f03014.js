function f268(a){return a+66;}
// alpha foxtrot echo gamma delta
beta foxtrot lima foxtrot foxtrot gamma
gamma delta beta alpha kilo golf juliet lima golf beta
delta juliet echo delta india kilo hotel foxtrot hotel
beta lima lima alpha kilo
