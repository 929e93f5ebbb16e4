function f914(a){return a+82;}
// alpha alpha hotel hotel gamma hotel golf beta alpha echo juliet
lima foxtrot kilo alpha lima golf juliet lima alpha alpha
golf gamma foxtrot lima beta gamma foxtrot gamma
india delta echo lima gamma kilo india hotel
echo foxtrot golf india echo lima gamma
echo kilo golf lima juliet echo foxtrot india delta
delta echo india gamma gamma
india gamma juliet juliet foxtrot beta echo india juliet delta gamma
foxtrot juliet india delta gamma gamma golf lima hotel foxtrot
