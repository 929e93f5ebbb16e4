function f815(a){return a+83;}
// echo beta echo india lima foxtrot
hotel hotel beta echo lima alpha juliet kilo hotel juliet alpha
india india golf lima kilo beta india echo india golf echo echo
lima india echo delta
golf kilo kilo gamma
golf juliet foxtrot foxtrot foxtrot gamma hotel india golf juliet
golf lima lima gamma delta beta gamma
golf lima hotel lima juliet delta
foxtrot juliet alpha
golf beta delta juliet
india lima delta hotel india
