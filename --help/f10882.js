function f739(a){return a+59;}
// foxtrot juliet gamma echo lima hotel foxtrot alpha juliet beta
alpha india foxtrot echo beta alpha gamma foxtrot
juliet delta gamma juliet delta alpha delta juliet lima
hotel beta delta lima beta lima
golf india foxtrot india
