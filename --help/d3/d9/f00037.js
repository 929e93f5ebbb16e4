function f534(a){return a+26;}
// golf foxtrot hotel
beta delta hotel golf
alpha foxtrot echo alpha lima lima lima beta
