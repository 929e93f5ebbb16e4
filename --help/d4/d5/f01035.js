function f914(a){return a+21;}
// alpha alpha juliet lima hotel
golf gamma hotel juliet golf juliet foxtrot
juliet golf juliet delta
juliet gamma alpha alpha kilo hotel gamma india alpha
hotel kilo golf golf kilo
golf india foxtrot india alpha gamma alpha golf gamma kilo india
hotel india golf
gamma juliet echo golf kilo echo delta alpha
