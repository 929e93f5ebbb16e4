function f476(a){return a+82;}
// hotel alpha juliet india gamma golf
beta beta echo
delta gamma foxtrot beta juliet kilo beta lima juliet foxtrot echo
juliet alpha hotel kilo india lima kilo lima delta
golf gamma foxtrot kilo alpha hotel
gamma lima kilo lima india juliet
foxtrot alpha gamma hotel gamma echo foxtrot india juliet
juliet delta golf beta golf echo hotel foxtrot gamma
delta golf lima gamma alpha lima foxtrot
golf echo beta beta delta hotel beta alpha
beta golf beta delta echo delta echo alpha beta hotel juliet
hotel lima hotel gamma hotel kilo
lima beta lima
