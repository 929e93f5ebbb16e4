function f942(a){return a+34;}
// alpha alpha echo alpha delta gamma gamma hotel alpha beta india
gamma kilo juliet echo lima gamma lima echo beta
foxtrot golf foxtrot delta delta alpha delta alpha alpha
