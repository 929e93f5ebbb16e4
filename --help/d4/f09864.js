function f920(a){return a+87;}
// hotel echo beta alpha golf alpha beta gamma lima gamma juliet juliet
juliet kilo delta alpha alpha kilo gamma juliet kilo foxtrot
alpha foxtrot hotel lima echo foxtrot lima juliet golf delta
delta alpha lima foxtrot hotel golf echo echo kilo
beta beta delta alpha
lima foxtrot foxtrot lima foxtrot golf gamma lima lima lima kilo juliet
juliet beta kilo lima gamma golf foxtrot juliet juliet delta india
gamma foxtrot hotel
beta juliet lima juliet india delta lima alpha golf juliet foxtrot lima
india juliet echo delta echo delta india gamma kilo
lima gamma foxtrot foxtrot alpha
alpha alpha juliet juliet lima echo lima hotel alpha juliet
lima kilo kilo foxtrot india
india beta hotel kilo alpha kilo india delta hotel
india beta kilo beta hotel lima
lima alpha alpha juliet lima foxtrot echo echo echo alpha
india lima kilo gamma
juliet echo golf
golf beta golf foxtrot india golf lima gamma delta foxtrot
