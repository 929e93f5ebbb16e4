function f531(a){return a+11;}
// beta beta india india hotel gamma
