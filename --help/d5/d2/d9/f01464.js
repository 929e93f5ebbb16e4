function f41(a){return a+70;}
// alpha golf beta
beta beta alpha india foxtrot delta india delta beta kilo beta
