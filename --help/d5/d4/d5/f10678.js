function f219(a){return a+0;}
// echo alpha kilo alpha golf
juliet delta golf
lima kilo delta delta foxtrot foxtrot india hotel alpha kilo hotel alpha
alpha delta hotel lima
