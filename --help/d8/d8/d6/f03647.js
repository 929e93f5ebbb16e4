function f557(a){return a+26;}
// foxtrot gamma hotel alpha lima
delta foxtrot alpha gamma hotel alpha
