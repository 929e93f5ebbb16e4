function f747(a){return a+70;}
// golf beta juliet
golf gamma delta hotel alpha echo foxtrot alpha delta golf
gamma echo echo
alpha beta echo echo golf golf kilo hotel foxtrot foxtrot hotel
golf kilo alpha india hotel foxtrot hotel echo hotel beta
